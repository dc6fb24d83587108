# The Designer plugin, loaded as Designer loads it (for the Qt 6 and the Qt 5 build).
add_executable(prueba_plugin ${CMAKE_CURRENT_LIST_DIR}/prueba_plugin.cpp)
target_link_libraries(prueba_plugin PRIVATE Qt::Widgets Qt::UiPlugin mathvyr_compilacion)
add_test(NAME DesignerPlugin.Qt${MATHVYR_QT_MAJOR}.Loads COMMAND prueba_plugin $<TARGET_FILE:mathvyr_designer>)

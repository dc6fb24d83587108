# Whether the Qt Designer plugin is built: by default when Qt Designer's development
# files are found and MathVYR is the top-level project. A build of the components alone
# needs only Qt Core, Gui and Widgets.
find_package(Qt${MATHVYR_QT_MAJOR}Designer QUIET)
find_package(Qt${MATHVYR_QT_MAJOR}UiPlugin QUIET)
if(PROJECT_IS_TOP_LEVEL AND Qt${MATHVYR_QT_MAJOR}Designer_FOUND AND Qt${MATHVYR_QT_MAJOR}UiPlugin_FOUND)
  set(_designer_found ON)
else()
  set(_designer_found OFF)
endif()
option(MATHVYR_DESIGNER "Build the Qt Designer plugin (needs Qt Designer's development files)" ${_designer_found})
if(MATHVYR_DESIGNER)
  find_package(Qt${MATHVYR_QT_MAJOR} REQUIRED COMPONENTS Designer UiPlugin)
endif()

# Installation in three components:
#   runtime      the shared library
#   development  the public headers under include/MathVYR (the same for both Qt
#                majors), the CMake package and the pkg-config file for qmake and Meson
#   designer     the Qt Designer plugin (design/plugin)
# Everything goes under the install prefix, so a user installs without root. The Qt 6
# and the Qt 5 builds install side by side into one prefix, as libraries that ship for
# both Qt majors do:
#   Qt 6: libmathvyr.so,     find_package(MathVYR),    pkg-config mathvyr
#   Qt 5: libmathvyr-qt5.so, find_package(MathVYRQt5), pkg-config mathvyr-qt5
# Both packages name their target MathVYR::mathvyr.
include(CMakePackageConfigHelpers)

if(MATHVYR_QT_MAJOR EQUAL 5)
  set(MATHVYR_PAQUETE MathVYRQt5)
  set(MATHVYR_PC mathvyr-qt5)
else()
  set(MATHVYR_PAQUETE MathVYR)
  set(MATHVYR_PC mathvyr)
endif()
set(MATHVYR_QT Qt${MATHVYR_QT_MAJOR})
if(NOT MATHVYR_ASMJIT_COMPARTIDO)
  set(MATHVYR_ASMJIT_COMPARTIDO OFF)
endif()
set(MATHVYR_QT_VERSION ${${MATHVYR_QT}_VERSION_MAJOR}.${${MATHVYR_QT}_VERSION_MINOR})
get_target_property(MATHVYR_BIBLIOTECA mathvyr OUTPUT_NAME)
if(NOT MATHVYR_BIBLIOTECA)
  set(MATHVYR_BIBLIOTECA mathvyr)
endif()

install(TARGETS mathvyr EXPORT ${MATHVYR_PAQUETE}Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

install(FILES ${MATHVYR_INSTALLED_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/MathVYR COMPONENT development)
set(_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${MATHVYR_PAQUETE})
install(EXPORT ${MATHVYR_PAQUETE}Targets NAMESPACE MathVYR:: DESTINATION ${_cmake_dir} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MathVYRConfig.cmake.in
  ${PROJECT_BINARY_DIR}/${MATHVYR_PAQUETE}Config.cmake INSTALL_DESTINATION ${_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${MATHVYR_PAQUETE}ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${MATHVYR_PAQUETE}Config.cmake
  ${PROJECT_BINARY_DIR}/${MATHVYR_PAQUETE}ConfigVersion.cmake
  DESTINATION ${_cmake_dir} COMPONENT development)

# pkg-config: the prefix is found from the .pc file's own folder, so the file stays
# right wherever `cmake --install --prefix` puts the package. In the system's library
# folder (the prefix /usr) it is written as it is: pkg-config leaves out -I/usr/include
# only when spelled so, and that folder given with -I breaks the C++ library's
# #include_next.
set(_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(MATHVYR_PC_RUTA)
  file(RELATIVE_PATH MATHVYR_PC_PREFIX /${_pc_dir} /)
  string(REGEX REPLACE "/$" "" MATHVYR_PC_PREFIX "\${pcfiledir}/${MATHVYR_PC_PREFIX}")
else()
  set(MATHVYR_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/mathvyr.pc.in ${PROJECT_BINARY_DIR}/${MATHVYR_PC}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${MATHVYR_PC}.pc DESTINATION ${_pc_dir} COMPONENT development)

# The examples, CMake projects that build against the installed package (Qt 6; the
# Qt 5 build installs into the same prefix and leaves them to the Qt 6 one).
if(MATHVYR_QT_MAJOR EQUAL 6)
  include(${CMAKE_CURRENT_LIST_DIR}/Documentacion.cmake)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/mathvyr/examples COMPONENT documentation)
endif()

# Installation in three components:
#   runtime      the shared library
#   development  the public headers under include/MathVYR, the CMake package
#                (find_package(MathVYR) -> MathVYR::mathvyr) and mathvyr.pc for qmake
#                (PKGCONFIG += mathvyr) and Meson
#   designer     the Qt Designer plugin (design/plugin)
# Everything goes under the install prefix, so a user installs without root.
include(CMakePackageConfigHelpers)

install(TARGETS mathvyr EXPORT MathVYRTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
if(MATHVYR_QT_MAJOR EQUAL 5)
  return()  # the Qt 5 build serves the older Designer only: no development files
endif()

install(FILES ${MATHVYR_INSTALLED_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/MathVYR COMPONENT development)
set(_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/MathVYR)
install(EXPORT MathVYRTargets NAMESPACE MathVYR:: DESTINATION ${_cmake_dir} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MathVYRConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MathVYRConfig.cmake INSTALL_DESTINATION ${_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MathVYRConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MathVYRConfig.cmake ${PROJECT_BINARY_DIR}/MathVYRConfigVersion.cmake
  DESTINATION ${_cmake_dir} COMPONENT development)

# pkg-config: the prefix is found from the .pc file's own folder, so the file stays
# right wherever `cmake --install --prefix` puts the package.
set(_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH MATHVYR_PC_PREFIX /${_pc_dir} /)
string(REGEX REPLACE "/$" "" MATHVYR_PC_PREFIX "${MATHVYR_PC_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/mathvyr.pc.in ${PROJECT_BINARY_DIR}/mathvyr.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/mathvyr.pc DESTINATION ${_pc_dir} COMPONENT development)

# Installs the components' library, their public headers under include/MathVYR and
# a CMake package, so that another project writes find_package(MathVYR CONFIG) and
# links MathVYR::mathvyr.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS mathvyr EXPORT MathVYRTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${MATHVYR_COMPONENT_HEADERS} ${MATHVYR_PLATFORM_HEADERS} ${MATHVYR_EXPRESSION_HEADERS}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/MathVYR)
install(EXPORT MathVYRTargets NAMESPACE MathVYR::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MathVYR)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MathVYRConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/MathVYRConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MathVYR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/MathVYRConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/MathVYRConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/MathVYRConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MathVYR)

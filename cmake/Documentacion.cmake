# The API reference, built with the library and installed with the package: HTML under
# share/doc/mathvyr/html and a Qt help file, share/doc/mathvyr/mathvyr.qch, for Qt
# Creator's and Qt Assistant's help (made by Doxygen's Qt help output and Qt's
# qhelpgenerator, when that is found). Doxygen reads the public headers as a program
# sees them: the development component is installed into a stage in the build folder
# first, so that the pages show `#include <MathVYR/...>` and no build path.
#
# MATHVYR_DOCS_STRICT makes a public member without documentation, or any other Doxygen
# warning, fail the build (./run docs and ./run test).
find_package(Doxygen QUIET)
option(MATHVYR_DOCS "Build and install the API reference (HTML, and a Qt help file; needs Doxygen)" ${DOXYGEN_FOUND})
option(MATHVYR_DOCS_STRICT "Fail the reference's build on any Doxygen warning" OFF)
if(NOT MATHVYR_DOCS)
  return()
endif()
if(NOT DOXYGEN_FOUND)
  message(FATAL_ERROR "MATHVYR_DOCS needs Doxygen (Debian: doxygen)")
endif()

# Qt's qhelpgenerator lives beside its other tools (Debian: qt6-documentation-tools).
get_target_property(_moc Qt${MATHVYR_QT_MAJOR}::moc IMPORTED_LOCATION)
get_filename_component(_herramientas "${_moc}" DIRECTORY)
find_program(MATHVYR_QHELPGENERATOR NAMES qhelpgenerator HINTS "${_herramientas}" NO_DEFAULT_PATH)
find_program(MATHVYR_QHELPGENERATOR NAMES qhelpgenerator qhelpgenerator-qt6)
if(NOT MATHVYR_QHELPGENERATOR)
  message(STATUS "MathVYR: qhelpgenerator not found (qt6-documentation-tools): the reference is HTML only")
endif()

set(_escena ${PROJECT_BINARY_DIR}/docs-stage)
set(_salida ${PROJECT_BINARY_DIR}/docs)
set(_imagenes ${PROJECT_SOURCE_DIR}/docs/demo-graph.png ${PROJECT_SOURCE_DIR}/docs/free-view-tan.png)
file(READ ${PROJECT_SOURCE_DIR}/docs/Doxyfile _doxyfile)
string(APPEND _doxyfile
  "INPUT = ${_escena}/mainpage.md ${_escena}/include/MathVYR\n"
  "IMAGE_PATH = ${_escena}\n"
  "STRIP_FROM_PATH = ${_escena}/include ${_escena}\n"
  "STRIP_FROM_INC_PATH = ${_escena}/include\n"
  "OUTPUT_DIRECTORY = ${_salida}\n"
  "PROJECT_NUMBER = ${PROJECT_VERSION}\n")
if(NOT MATHVYR_DOCS_STRICT)
  string(APPEND _doxyfile "WARN_AS_ERROR = NO\n")
endif()
set(_salidas ${_salida}/html/index.html)
set(_ayuda)
if(MATHVYR_QHELPGENERATOR)
  # The help file's namespace and folder are what Qt Creator keys its pages by.
  # Doxygen writes the help index (html/index.qhp); AyudaQt.cmake gives its keywords
  # the ids Qt Creator looks up and makes the .qch.
  string(APPEND _doxyfile
    "GENERATE_QHP = YES\n"
    "QHP_NAMESPACE = org.mathvyr.${PROJECT_VERSION_MAJOR}${PROJECT_VERSION_MINOR}\n"
    "QHP_VIRTUAL_FOLDER = mathvyr\n")
  list(APPEND _salidas ${_salida}/mathvyr.qch)
  set(_ayuda COMMAND ${CMAKE_COMMAND} -DQHP=${_salida}/html/index.qhp -DQCH=${_salida}/mathvyr.qch
    -DQHELPGENERATOR=${MATHVYR_QHELPGENERATOR} -P ${CMAKE_CURRENT_LIST_DIR}/AyudaQt.cmake)
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/Doxyfile.mathvyr CONTENT "${_doxyfile}")

add_custom_command(OUTPUT ${_salidas}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_escena} ${_salida}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${_escena} --component development
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/mainpage.md ${_imagenes} ${_escena}
  COMMAND ${DOXYGEN_EXECUTABLE} ${PROJECT_BINARY_DIR}/Doxyfile.mathvyr
  ${_ayuda}
  DEPENDS mathvyr ${MATHVYR_INSTALLED_HEADERS} ${PROJECT_SOURCE_DIR}/docs/mainpage.md
    ${PROJECT_SOURCE_DIR}/docs/Doxyfile ${_imagenes} ${PROJECT_BINARY_DIR}/Doxyfile.mathvyr
    ${CMAKE_CURRENT_LIST_DIR}/AyudaQt.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "The API reference (Doxygen)"
  VERBATIM)
add_custom_target(mathvyr_docs ALL DEPENDS ${_salidas})

install(DIRECTORY ${_salida}/html DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/mathvyr COMPONENT documentation)
if(MATHVYR_QHELPGENERATOR)
  install(FILES ${_salida}/mathvyr.qch DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/mathvyr COMPONENT documentation)
endif()

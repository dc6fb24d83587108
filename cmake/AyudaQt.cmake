# Makes the Qt help file from the index Doxygen wrote (cmake -P, with QHP: the .qhp,
# QCH: the file to write, QHELPGENERATOR: Qt's tool).
#
# Qt Creator's F1 looks a symbol up by its qualified name ("TGraphVYR",
# "TGraphVYR::setAsynchronous"), while Doxygen's keyword ids add a suffix ("TGraphVYR_",
# "TGraphVYR::Evalua_a3f…" with the member's anchor): the ids are given the plain names
# first (an overloaded member keeps one id for all its pages, and Creator lets the user
# choose).
# The help viewer of Qt Creator and Qt Assistant does not scroll to an empty anchor
# before a heading, which is where Doxygen puts a documented member's: F1 on a member
# with a long description would open its class page at the top. Each such anchor's id
# goes onto the member's heading instead (browsers scroll to it alike).
get_filename_component(carpeta "${QHP}" DIRECTORY)
file(GLOB paginas "${carpeta}/*.html")
foreach(pagina IN LISTS paginas)
  file(READ "${pagina}" html)
  string(REGEX REPLACE "<a id=\"([^\"]+)\" name=\"[^\"]+\"></a>\n<h2 class=\"memtitle\">"
                       "<h2 class=\"memtitle\" id=\"\\1\">" nuevo "${html}")
  if(NOT nuevo STREQUAL html)
    file(WRITE "${pagina}" "${nuevo}")
  endif()
endforeach()

file(READ "${QHP}" indice)
string(REGEX REPLACE " id=\"([^\"]*)_a[0-9a-f]+\"" " id=\"\\1\"" indice "${indice}")
string(REGEX REPLACE " id=\"([^\"]*)_\"" " id=\"\\1\"" indice "${indice}")
file(WRITE "${QHP}" "${indice}")
execute_process(COMMAND "${QHELPGENERATOR}" "${QHP}" -o "${QCH}" RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "qhelpgenerator failed on ${QHP}")
endif()

# The suite's documentation folder: the user guide, the copyright and the
# changelog. The application keeps reading the guide from its resource folder
# (its pictures are there); the copy here reaches the same pictures from
# share/doc/morvik through ../../morvik, whatever the prefix.
set(MORVIK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/morvik)
set(_guide ${PROJECT_SOURCE_DIR}/resources/Help/Information_en.html)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_guide})
file(READ ${_guide} _guide_text)
string(REPLACE "src=\"../" "src=\"../../morvik/" _guide_text "${_guide_text}")
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/doc/Information_en.html CONTENT "${_guide_text}")

configure_file(copyright.in ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright @ONLY)
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog @ONLY)
# Compressed without a name or time stamp, so that two builds give the same bytes.
find_program(MORVIK_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
  COMMAND ${MORVIK_GZIP} -9nf -k ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
  COMMENT "Compressing the changelog")
add_custom_target(morvik-docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/Information_en.html
              ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${MORVIK_DOC_DIR})

# The Debian package `morvik`, built by CPack from the same install rules as
# `cmake --install` (scripts/package). Only a build configured for the system
# prefix /usr makes one: the files of a package belong in /usr and /etc.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MORVIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tools for the Morvik USB gaming mouse")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The Morvik mouse (USB 12cf:0200) keeps five profiles in its own memory.
This package holds a configuration application for its buttons, macros,
lighting, DPI stages and report rate; a per-user daemon with an on-screen
display for the mouse's own profile and DPI buttons and its launcher
buttons; the command-line tool morvikctl; a virtual mouse for trying the
tools without the device; and the udev rule that gives the logged-in user
access to the mouse.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORVIK_WEBSITE_URL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Install with DESTDIR, so that the folders outside the prefix (/etc) land
# in the package as they would on the system.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

# The dependencies are those of the libraries the programs link, found by
# dpkg-shlibdeps; the suite's own libraries are in the package, in its
# private folder (relative to the staging folder dpkg-shlibdeps runs in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_LIBDIR}/morvik)

# The maintainer scripts (they only reload udev) and the conffiles: every
# file the package puts in /etc.
configure_file(debian/conffiles.in ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
  ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm
  ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

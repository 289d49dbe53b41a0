# The AppStream description of the configuration application: what software
# centres show of it, and the mouse (by its USB modalias) for which they
# offer the package when it is plugged in.
set(MORVIK_SPDX_LICENCE "LicenseRef-proprietary" CACHE STRING
  "The licence of the suite as an SPDX expression (the metainfo's project_license); matches MORVIK_LICENCE")
configure_file(${MORVIK_APP_ID}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${MORVIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${MORVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What `cmake --install` puts into a prefix: the program, its data in share/stampwell, and
# what a desktop expects (menu entry, document type, icon, AppStream data, manual page).
include(GNUInstallDirs)

# The program finds its shipped data from its own folder, so any prefix works.
file(RELATIVE_PATH stampwell_data_from_program
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/stampwell")
target_compile_definitions(stampwell_system PRIVATE STAMPWELL_DATA_FROM_PROGRAM="${stampwell_data_from_program}")

configure_file(${PROJECT_SOURCE_DIR}/packaging/stampwell.1.in ${PROJECT_BINARY_DIR}/packaging/stampwell.1 @ONLY)
# The manual page's name, summary and environment in the languages the window speaks.
set(stampwell_manual_languages de fr)
foreach(language IN LISTS stampwell_manual_languages)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/stampwell.${language}.1.in
    ${PROJECT_BINARY_DIR}/packaging/${language}/stampwell.1 @ONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/stampwell.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/stampwell.metainfo.xml @ONLY)

install(TARGETS stampwell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/clipart/ DESTINATION ${CMAKE_INSTALL_DATADIR}/stampwell/clipart)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/stampwell/help)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/stampwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/stampwell-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME stampwell.xml)
install(FILES ${PROJECT_SOURCE_DIR}/resources/stampwell.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/stampwell.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/packaging/stampwell.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(language IN LISTS stampwell_manual_languages)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${language}/stampwell.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()

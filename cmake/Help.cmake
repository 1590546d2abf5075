# The help pages are checked at every build against the topics the code opens.
file(GLOB stampwell_help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*)
file(GLOB_RECURSE stampwell_help_users CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/help-checked.stamp
  COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${PROJECT_SOURCE_DIR}/help -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
          -DSTAMP=${PROJECT_BINARY_DIR}/help-checked.stamp -P ${PROJECT_SOURCE_DIR}/cmake/CheckHelp.cmake
  DEPENDS ${stampwell_help_pages} ${stampwell_help_users} ${PROJECT_SOURCE_DIR}/cmake/CheckHelp.cmake
  COMMENT "Checking the help pages against the topics the program opens")
add_custom_target(stampwell_help_check ALL DEPENDS ${PROJECT_BINARY_DIR}/help-checked.stamp)
add_dependencies(stampwell stampwell_help_check)

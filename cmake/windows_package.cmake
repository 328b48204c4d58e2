# The Windows download: a zip (CPack) holding particles.exe, its sprite and a short read-me, all
# in one folder, since the program reads "particle.bmp" from the folder it is started in.
install(TARGETS particles RUNTIME DESTINATION .)
install(FILES assets/particle.bmp DESTINATION .)
install(FILES assets/windows-readme.txt DESTINATION . RENAME README.txt)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME particles)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME particles-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

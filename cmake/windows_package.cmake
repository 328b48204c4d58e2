# The Windows downloads: an installer (an MSI built by wixl from msitools) and a zip (CPack) for
# those who want none. Both hold particles.exe, its sprite, a short read-me and the licence, all
# in one folder, since the program reads "particle.bmp" from the folder it is started in.

# Text files for Windows carry CRLF line ends; the text stays byte for byte as it is otherwise.
function(particles_windows_text source target)
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  if(EXISTS ${target})
    file(READ ${target} written)
  endif()
  # Rewritten only when it changes, so that the packages are not made again for nothing.
  if(NOT "${written}" STREQUAL "${text}")
    file(WRITE ${target} "${text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
set(windows_text ${CMAKE_CURRENT_BINARY_DIR}/windows-text)
# The read-me names the build's version, and its keys come from the key table
# (cmake/key_table.cmake).
set(windows_readme_title "Particles ${PROJECT_VERSION} for Windows")
string(LENGTH "${windows_readme_title}" title_length)
string(REPEAT "=" ${title_length} title_rule)
set(PARTICLES_WINDOWS_README_TITLE "${windows_readme_title}\n${title_rule}")
configure_file(assets/windows-readme.txt.in windows-readme.txt @ONLY)
particles_windows_text(${CMAKE_CURRENT_BINARY_DIR}/windows-readme.txt ${windows_text}/README.txt)
particles_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${windows_text}/LICENSE.txt)

install(TARGETS particles RUNTIME DESTINATION .)
install(FILES assets/particle.bmp ${windows_text}/README.txt ${windows_text}/LICENSE.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME particles)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME particles-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installer: the installed files (stripped, as in the zip) staged in the build folder, their
# size worked out, then packed by wixl as a 64-bit MSI, whose version is the program's own (as
# --version says it, and so Apps & features). Built by the target windows_installer.
find_program(PARTICLES_WIXL wixl REQUIRED)
set(PARTICLES_STAGE ${CMAKE_CURRENT_BINARY_DIR}/installer-files)
set(installer_source ${CMAKE_CURRENT_BINARY_DIR}/particles.wxs)
# wixl takes the files' paths relative to the folder of its source.
file(RELATIVE_PATH PARTICLES_STAGE_FOLDER ${CMAKE_CURRENT_BINARY_DIR} ${PARTICLES_STAGE})
file(RELATIVE_PATH PARTICLES_ICON ${CMAKE_CURRENT_BINARY_DIR} ${PARTICLES_ICON_FILE})
# Every version and build of the program shares this code: Windows Installer finds the installed
# one by it.
set(PARTICLES_UPGRADE_CODE 44f7838f-a516-4e36-92ca-ec986eb39c1c)
# The installer's custom action that asks a running program to close before its files go: a DLL
# carried inside the package, linked statically as the program is, and stripped.
add_library(particles_installer_actions MODULE installer/close_running_program.cpp)
target_link_libraries(particles_installer_actions PRIVATE msi)
target_link_options(particles_installer_actions PRIVATE -static -static-libgcc -static-libstdc++ -s)
set_target_properties(particles_installer_actions PROPERTIES PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set(PARTICLES_INSTALLER_ACTIONS particles_installer_actions.dll)
configure_file(assets/particles.wxs.in ${installer_source} @ONLY)
set(PARTICLES_INSTALLER ${CMAKE_CURRENT_BINARY_DIR}/particles-${PROJECT_VERSION}-windows-x64.msi)
add_custom_command(OUTPUT ${PARTICLES_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PARTICLES_STAGE}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_CURRENT_BINARY_DIR} --prefix ${PARTICLES_STAGE} --strip
  COMMAND ${CMAKE_COMMAND} -D STAGE=${PARTICLES_STAGE}
          -D OUTPUT=${CMAKE_CURRENT_BINARY_DIR}/installed-size.wxi -P ${PROJECT_SOURCE_DIR}/cmake/installed_size.cmake
  COMMAND ${PARTICLES_WIXL} --arch x64 -D Version=${PROJECT_VERSION} -o ${PARTICLES_INSTALLER}
          ${installer_source}
  DEPENDS particles particles_installer_actions ${installer_source} ${PARTICLES_ICON_FILE} ${windows_text}/README.txt
          ${windows_text}/LICENSE.txt ${PROJECT_SOURCE_DIR}/assets/particle.bmp
  COMMENT "Making the Windows installer")
add_custom_target(windows_installer DEPENDS ${PARTICLES_INSTALLER})
add_dependencies(windows_installer particles_icon)

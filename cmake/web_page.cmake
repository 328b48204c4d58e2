# The page: index.html from our shell beside index.js, index.wasm and index.data (the sprite, in
# the page's file system as "particle.bmp" in its current folder), and the zip of those files.
set(web_page_files index.html index.js index.wasm index.data)
set_target_properties(particles PROPERTIES OUTPUT_NAME index SUFFIX .html)
set_property(TARGET particles APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/web/shell.html ${PROJECT_SOURCE_DIR}/assets/particle.bmp)
target_link_options(particles PRIVATE
  --shell-file ${PROJECT_SOURCE_DIR}/platform/web/shell.html
  --preload-file ${PROJECT_SOURCE_DIR}/assets/particle.bmp@particle.bmp
  # Escape ends the program: its runtime ends with it, and the page's Module.onExit says so.
  -sEXIT_RUNTIME=1
  # emcc's HTML minifier fails on Debian's node packages.
  -sMINIFY_HTML=0)
add_custom_target(web_zip ALL
  COMMAND ${CMAKE_COMMAND} -E tar cf particles-${PROJECT_VERSION}-web.zip --format=zip
          ${web_page_files}
  DEPENDS particles
  WORKING_DIRECTORY $<TARGET_FILE_DIR:particles>
  COMMENT "Packing particles-${PROJECT_VERSION}-web.zip")

# The page: index.html from our shell beside index.js, index.wasm and index.data (the sprite, in
# the page's file system as "particle.bmp" in its current folder), and the zip of those files.
# Beside the canvas the page shows the program's keys (cmake/key_table.cmake), whose names are its
# on-screen keys.
set(web_page_files index.html index.js index.wasm index.data)
particles_web_page(particles
  HEAD "<style>
  #legend { max-width: 30em; }
  #keys { border-collapse: collapse; }
  #keys td { padding: 3px 6px; vertical-align: middle; }
  #keys td:first-child { text-align: right; white-space: nowrap; }
</style>"
  ASIDE "<aside id=\"legend\">\n${PARTICLES_KEY_LEGEND_HTML}\n</aside>")
set_target_properties(particles PROPERTIES OUTPUT_NAME index)
# Escape ends the program: its runtime ends with it, and the page's Module.onExit says so.
target_link_options(particles PRIVATE -sEXIT_RUNTIME=1)
add_custom_target(web_zip ALL
  COMMAND ${CMAKE_COMMAND} -E tar cf particles-${PROJECT_VERSION}-web.zip --format=zip
          ${web_page_files}
  DEPENDS particles
  WORKING_DIRECTORY $<TARGET_FILE_DIR:particles>
  COMMENT "Packing particles-${PROJECT_VERSION}-web.zip")

# The page: index.html from our shell beside index.js, index.wasm and particle.bmp (the sprite,
# which the page fetches for the program), and the zip of those files.
# Beside the canvas the page shows the program's keys (cmake/key_table.cmake), whose names are its
# on-screen keys. It can be installed (a web app manifest, with icons from the icon's master) and
# once visited starts again without the network (a service worker that keeps its files).
set(web_page_files index.html index.js index.wasm particle.bmp)
set(web_app_icons icon-192.webp icon-512.webp icon-maskable-512.webp)
set(web_app_files manifest.webmanifest ${web_app_icons})
set(page_layout ${PROJECT_SOURCE_DIR}/app/web/page_layout.css)
file(READ ${page_layout} page_layout_style)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_layout})
# The colour cycle's control is a toggle button, unpressed as the cycle starts off; after each key
# the program shows whether the cycle is on (app/web/page_controls.cpp).
string(REPLACE "data-key-code=\"F1\"" "data-key-code=\"F1\" aria-pressed=\"false\""
       page_legend "${PARTICLES_KEY_LEGEND_HTML}")
particles_web_page(particles
  HEAD "<meta name=\"theme-color\" content=\"#202020\">
<meta name=\"description\" content=\"An animated cloud of a thousand glowing particles that you \
steer from the keyboard or the on-screen controls: gravity, speed, the view, bursts and colours.\">
<style>
${page_layout_style}
  #update { bottom: 12px; }
  #status:not(:empty) ~ #update { bottom: calc(12px + 2.5em); }
  .touch #update button { min-height: 44px; padding: 0 12px; }
  #update button {
    padding: 0 4px; border: 1px solid #808080; border-radius: 4px; background: #303030;
    color: inherit; font: inherit;
  }
</style>"
  ASIDE "<aside id=\"legend\" aria-label=\"Controls\">\n${page_legend}\n</aside>"
  HEADING "Particles"
  CANVAS_NAME "A cloud of glowing particles"
  CANVAS_DESCRIPTION "A thousand small coloured lights fly out of the middle like a fountain, \
fade and are thrown out again; gravity pulls them. The controls beside it steer them."
  SCRIPTS ${PROJECT_SOURCE_DIR}/app/web/web_app.js)
set_target_properties(particles PROPERTIES OUTPUT_NAME index)
# Escape ends the program: its runtime ends with it, and the page's Module.onExit says so.
target_link_options(particles PRIVATE -sEXIT_RUNTIME=1)

set(page_folder ${PROJECT_BINARY_DIR})
configure_file(${PROJECT_SOURCE_DIR}/app/web/manifest.webmanifest ${page_folder} COPYONLY)
# The page's icons as WebP, which Chromium takes for a manifest's icons and a page's: a few KB
# each where the PNGs weighed 30 and 123 KB, the 512 one scaled up from the 256 master. The
# maskable one is the master smaller on a square of its backdrop, its cloud inside the circle a
# launcher's mask keeps (80 % of the side).
set(web_icon_options -strip -quality 80 -define webp:method=6)
add_custom_command(OUTPUT ${page_folder}/icon-192.webp ${page_folder}/icon-512.webp
                          ${page_folder}/icon-maskable-512.webp
  COMMAND ${PARTICLES_CONVERT} ${PARTICLES_ICON_MASTER} -resize 192x192 ${web_icon_options}
          ${page_folder}/icon-192.webp
  COMMAND ${PARTICLES_CONVERT} ${PARTICLES_ICON_MASTER} -resize 512x512 ${web_icon_options}
          ${page_folder}/icon-512.webp
  COMMAND ${PARTICLES_CONVERT} -size 512x512 "xc:#0a0a12" ( ${PARTICLES_ICON_MASTER}
          -resize 410x410 ) -gravity center -composite ${web_icon_options}
          ${page_folder}/icon-maskable-512.webp
  DEPENDS ${PARTICLES_ICON_MASTER}
  VERBATIM)
list(TRANSFORM web_app_icons PREPEND ${page_folder}/ OUTPUT_VARIABLE web_icon_files)
set(kept_files ${web_page_files} ${web_app_files})
add_custom_command(OUTPUT ${page_folder}/sw.js
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${page_folder} "-DFILES=${kept_files}"
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/app/web/service_worker.js.in
          -DOUTPUT=${page_folder}/sw.js -P ${PROJECT_SOURCE_DIR}/cmake/service_worker.cmake
  DEPENDS particles ${web_icon_files}
          ${PROJECT_SOURCE_DIR}/app/web/manifest.webmanifest
          ${PROJECT_SOURCE_DIR}/app/web/service_worker.js.in
          ${PROJECT_SOURCE_DIR}/cmake/service_worker.cmake
  VERBATIM)

add_custom_target(web_zip ALL
  COMMAND ${CMAKE_COMMAND} -E tar cf particles-${PROJECT_VERSION}-web.zip --format=zip
          ${kept_files} sw.js
  DEPENDS particles ${page_folder}/sw.js
  WORKING_DIRECTORY ${page_folder}
  COMMENT "Packing particles-${PROJECT_VERSION}-web.zip")

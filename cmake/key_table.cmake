# The program's keys from their one table, app/keys.txt, at configure time: the header the
# program prints its --help from (generated/app/key_table.h) and, in PARTICLES_KEY_LEGEND_HTML, the
# page's legend, whose key names are the page's on-screen keys (data-key-code, handed to the
# program as key presses).
set(PARTICLES_KEY_TABLE ${PROJECT_SOURCE_DIR}/app/keys.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PARTICLES_KEY_TABLE})
# Escape ends the program at once: a key of the keyboard only, so that no stray touch ends it.
set(keys_without_onscreen_control Escape)

file(STRINGS ${PARTICLES_KEY_TABLE} key_rows REGEX "^[^#]")
set(key_table_entries "")
set(legend_rows "")
foreach(row IN LISTS key_rows)
  string(REPLACE " | " ";" fields "${row}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 3)
    message(FATAL_ERROR "app/keys.txt: not three fields parted by \" | \": ${row}")
  endif()
  list(GET fields 0 names)
  list(GET fields 1 action)
  list(GET fields 2 codes)
  string(APPEND key_table_entries "    {\"${names}\", \"${action}\"},\n")

  string(REPLACE " / " ";" name_list "${names}")
  string(REPLACE " " ";" code_list "${codes}")
  list(LENGTH name_list name_count)
  list(LENGTH code_list code_count)
  if(NOT name_count EQUAL code_count)
    message(FATAL_ERROR "app/keys.txt: ${name_count} key names but ${code_count} codes: ${row}")
  endif()
  set(keys_html "")
  foreach(name code IN ZIP_LISTS name_list code_list)
    if(keys_html)
      string(APPEND keys_html " / ")
    endif()
    if(code IN_LIST keys_without_onscreen_control)
      string(APPEND keys_html "<kbd>${name}</kbd>")
    else()
      string(APPEND keys_html "<kbd data-key-code=\"${code}\">${name}</kbd>")
    endif()
  endforeach()
  string(APPEND legend_rows "<tr><td>${keys_html}</td><td>${action}</td></tr>\n")
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/app/key_table.h CONTENT
"// Made by the build from app/keys.txt: the program's keys, their names and what they do.
#pragma once

struct KeyHelp {
  const char* keys;
  const char* action;
};

constexpr KeyHelp KeyTable[] = {
${key_table_entries}};
" @ONLY)
set(PARTICLES_KEY_LEGEND_HTML "<table id=\"keys\">\n${legend_rows}</table>")

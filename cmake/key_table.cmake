# The program's keys from their one table, app/keys.txt (its header comment gives the fields), at
# configure time: the header the program prints its --help from (generated/app/key_table.h); in
# PARTICLES_KEY_LEGEND_HTML, the page's legend; and, at the end, each key with its codes
# (generated/common/program_keys.h) and the keys of the manual page, the AppStream metadata and the
# Windows read-me. In the legend each key that has an on-screen
# control is a button (data-key-code, handed to the program as key presses by
# platform/web/onscreen_keys.js; data-held, whether a held one repeats) that shows the key's name
# for keyboards and its words on a touch screen, and is named for a screen reader by what it does.
# The rows come in two halves of about as many controls each (two tbody), which a touch screen
# held sideways shows on either side of the canvas.
set(PARTICLES_KEY_TABLE ${PROJECT_SOURCE_DIR}/app/keys.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PARTICLES_KEY_TABLE})
set(key_table_field_count 7)

# `words` as a screen reader should say them: the arrows spelled out.
function(spoken_words words out)
  foreach(arrow_word IN ITEMS "↑;up" "↓;down" "←;left" "→;right")
    list(GET arrow_word 0 arrow)
    list(GET arrow_word 1 word)
    string(REPLACE "${arrow}" "${word}" words "${words}")
  endforeach()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

file(STRINGS ${PARTICLES_KEY_TABLE} key_rows REGEX "^[^#]" ENCODING UTF-8)
set(key_table_entries "")
set(legend_rows "")
set(legend_controls 0)
foreach(row IN LISTS key_rows)
  string(REPLACE " | " ";" fields "${row}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL key_table_field_count)
    message(FATAL_ERROR
      "app/keys.txt: not ${key_table_field_count} fields parted by \" | \": ${row}")
  endif()
  list(GET fields 0 names)
  list(GET fields 1 action)
  list(GET fields 2 codes)
  list(GET fields 3 words)
  list(GET fields 4 held)
  string(APPEND key_table_entries "    {\"${names}\", \"${action}\"},\n")

  string(REPLACE " / " ";" name_list "${names}")
  string(REPLACE " " ";" code_list "${codes}")
  list(LENGTH name_list name_count)
  list(LENGTH code_list code_count)
  if(NOT name_count EQUAL code_count)
    message(FATAL_ERROR "app/keys.txt: ${name_count} key names but ${code_count} codes: ${row}")
  endif()
  set(keys_html "")
  if(words STREQUAL "-")
    if(NOT held STREQUAL "-")
      message(FATAL_ERROR "app/keys.txt: a key without a control cannot be held: ${row}")
    endif()
    foreach(name IN LISTS name_list)
      list(APPEND keys_html "<kbd>${name}</kbd>")
    endforeach()
    set(row_attributes " class=\"keyboard-only\"")
  else()
    if(NOT held MATCHES "^(repeats|once)$")
      message(FATAL_ERROR "app/keys.txt: held is \"repeats\" or \"once\", not \"${held}\": ${row}")
    endif()
    string(REPLACE " / " ";" word_list "${words}")
    list(LENGTH word_list word_count)
    if(NOT word_count EQUAL name_count)
      message(FATAL_ERROR "app/keys.txt: ${name_count} key names but ${word_count} words: ${row}")
    endif()
    foreach(name code word IN ZIP_LISTS name_list code_list word_list)
      spoken_words("${word}" spoken)
      list(APPEND keys_html "<button type=\"button\" class=\"key\" data-key-code=\"${code}\" \
data-held=\"${held}\" aria-label=\"${spoken}, ${name}\"><kbd>${name}</kbd>\
<span class=\"touch-word\">${word}</span></button>")
    endforeach()
    set(row_attributes "")
  endif()
  list(JOIN keys_html "<span class=\"or\"> / </span>" keys_html)
  list(APPEND legend_rows "${name_count}" "<tr${row_attributes}><td>${keys_html}</td><td>${action}</td></tr>\n")
  if(NOT words STREQUAL "-")
    math(EXPR legend_controls "${legend_controls} + ${name_count}")
  endif()
endforeach()

# The rows in two halves: a row joins the first while that has fewer than half the controls.
math(EXPR half_of_the_controls "${legend_controls} / 2")
set(legend_halves "<tbody>\n")
set(controls_so_far 0)
set(in_first_half TRUE)
list(LENGTH legend_rows legend_entries)
math(EXPR last_entry "${legend_entries} - 1")
foreach(entry RANGE 1 ${last_entry} 2)
  math(EXPR count_entry "${entry} - 1")
  list(GET legend_rows ${count_entry} row_controls)
  list(GET legend_rows ${entry} row_html)
  if(in_first_half AND controls_so_far GREATER_EQUAL half_of_the_controls)
    string(APPEND legend_halves "</tbody>\n<tbody>\n")
    set(in_first_half FALSE)
  endif()
  string(APPEND legend_halves "${row_html}")
  if(NOT row_html MATCHES "keyboard-only")
    math(EXPR controls_so_far "${controls_so_far} + ${row_controls}")
  endif()
endforeach()
string(APPEND legend_halves "</tbody>\n")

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
set(PARTICLES_KEY_LEGEND_HTML "<table id=\"keys\">\n${legend_halves}</table>")

# Each key with its codes on every system (generated/common/program_keys.h), and the keys as the
# manual page, the AppStream metadata and the Windows read-me list them (PARTICLES_KEYS_MAN,
# PARTICLES_KEYS_METAINFO, PARTICLES_KEYS_WINDOWS_README, which their templates take).
set(program_key_entries "")
set(man_keys "")
set(metainfo_keys "")
set(windows_readme_keys "")
# The Windows read-me's keys column, as wide as its longest names and two spaces.
set(windows_readme_names_width 23)
foreach(row IN LISTS key_rows)
  string(REPLACE " | " ";" fields "${row}")
  list(GET fields 0 names)
  list(GET fields 1 action)
  list(GET fields 2 browser_codes)
  list(GET fields 3 words)
  list(GET fields 5 virtual_keys)
  list(GET fields 6 sdl_names)
  string(REPLACE " / " ";" name_list "${names}")
  string(REPLACE " " ";" browser_code_list "${browser_codes}")
  string(REPLACE " " ";" virtual_key_list "${virtual_keys}")
  string(REPLACE " / " ";" sdl_name_list "${sdl_names}")
  list(LENGTH name_list name_count)
  foreach(codes IN ITEMS virtual_key_list sdl_name_list)
    list(LENGTH ${codes} code_count)
    if(NOT code_count EQUAL name_count)
      message(FATAL_ERROR "app/keys.txt: ${name_count} key names but ${code_count} codes: ${row}")
    endif()
  endforeach()
  if(words STREQUAL "-")
    set(has_control false)
  else()
    set(has_control true)
  endif()
  foreach(name browser_code virtual_key sdl_name
          IN ZIP_LISTS name_list browser_code_list virtual_key_list sdl_name_list)
    if(NOT virtual_key MATCHES "^VK_[A-Z0-9_]+$")
      message(FATAL_ERROR "app/keys.txt: \"${virtual_key}\" is no VK_ name: ${row}")
    endif()
    string(APPEND program_key_entries
      "    {\"${name}\", ${virtual_key}, \"${browser_code}\", \"${sdl_name}\", ${has_control}},\n")
  endforeach()

  # The manual page: the names in bold, each minus sign a roff one; what they do as a sentence.
  string(REPLACE "-" "\\-" man_names "${names}")
  if(name_count EQUAL 1)
    set(man_names ".B ${man_names}")
  else()
    string(REPLACE " / " "\" \" / \" \"" man_names "${man_names}")
    set(man_names ".BR \"${man_names}\"")
  endif()
  string(SUBSTRING "${action}" 0 1 first_letter)
  string(TOUPPER "${first_letter}" first_letter)
  string(SUBSTRING "${action}" 1 -1 rest_of_action)
  list(APPEND man_keys ".TP\n${man_names}\n${first_letter}${rest_of_action}.")

  string(REPLACE "&" "&amp;" metainfo_row "${names}: ${action}")
  string(REPLACE "<" "&lt;" metainfo_row "${metainfo_row}")
  list(APPEND metainfo_keys "      <li>${metainfo_row}</li>")

  string(LENGTH "${names}" names_length)
  math(EXPR padding "${windows_readme_names_width} - ${names_length}")
  if(padding LESS 1)
    set(padding 1)
  endif()
  string(REPEAT " " ${padding} spaces)
  list(APPEND windows_readme_keys "  ${names}${spaces}${action}")
endforeach()
list(JOIN man_keys "\n" PARTICLES_KEYS_MAN)
list(JOIN metainfo_keys "\n" PARTICLES_KEYS_METAINFO)
list(JOIN windows_readme_keys "\n" PARTICLES_KEYS_WINDOWS_README)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/common/program_keys.h CONTENT
"// Made by the build from app/keys.txt: each of the program's keys, with its code on each system.
#pragma once

#include \"common/virtual_keys.h\"

struct ProgramKey {
  const char* name;             // as the keyboard's legend says it
  VirtualKey code;              // the program's virtual-key code, which is Windows' own
  const char* browserCode;      // KeyboardEvent.code: the key's place on the keyboard
  const char* sdlScancodeName;  // SDL's name of its scancode (SDL_GetScancodeFromName)
  bool hasOnscreenControl;      // the page shows a control for it, and takes it from the browser
};

constexpr ProgramKey ProgramKeys[] = {
${program_key_entries}};
" @ONLY)

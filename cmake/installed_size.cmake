# Run as a script (cmake -D STAGE=FOLDER -D OUTPUT=FILE -P installed_size.cmake) once the
# installer's files are staged: writes their total size, in kilobytes rounded up as Apps &
# features counts them, as the wixl variable InstalledSize in the include file OUTPUT.
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${STAGE}/*)
set(bytes 0)
foreach(path ${staged})
  file(SIZE ${path} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(WRITE ${OUTPUT} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Made by cmake/installed_size.cmake. -->\n<Include>\n  <?define InstalledSize = \"${kilobytes}\" ?>\n</Include>\n")

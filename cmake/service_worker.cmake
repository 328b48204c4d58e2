# Run by the build (cmake -DFOLDER=DIR -DFILES=a;b;... -DTEMPLATE=FILE -DOUTPUT=FILE -P
# service_worker.cmake): writes the page's service worker from TEMPLATE, with the page's FILES (in
# FOLDER; index.html first, kept as the folder's address './') to keep, each with the SHA-256 of
# its contents, and in the name of its cache a hash of them all.
set(hashes "")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 ${FOLDER}/${file} hash)
  string(APPEND hashes "${hash}")
  if(file STREQUAL "index.html")
    set(file "./")
  endif()
  list(APPEND entries "'${file}': '${hash}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
list(JOIN entries ",\n  " PAGE_FILES)
set(PAGE_FILES "\n  ${PAGE_FILES},\n")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

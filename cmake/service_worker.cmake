# Run by the build (cmake -DFOLDER=DIR -DFILES=a;b;... -DTEMPLATE=FILE -DOUTPUT=FILE -P
# service_worker.cmake): writes the page's service worker from TEMPLATE, with the list of the
# page's FILES (in FOLDER) to keep and, in the name of its cache, a hash of their contents.
set(hashes "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${FOLDER}/${file} hash)
  string(APPEND hashes "${hash}")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
list(JOIN quoted ", " PAGE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

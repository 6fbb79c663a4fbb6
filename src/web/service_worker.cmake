# Writes sw.js into the page folder: the list of the page's files and a version named after their
# contents, so each new build of the page is cached afresh. Run with -DPAGE=<folder> -DIN=<sw.js.in>
# -DPROJECT_VERSION=<x.y.z>.
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
set(names "")
foreach(f ${files})
  file(SHA256 ${PAGE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  list(APPEND names "'${f}'")
endforeach()
string(SHA256 all "${sums}")
string(SUBSTRING ${all} 0 12 short)
set(TRAPDOOR_PAGE_VERSION "${PROJECT_VERSION}-${short}")
list(JOIN names ", " TRAPDOOR_PAGE_FILES)
configure_file(${IN} ${PAGE}/sw.js @ONLY)

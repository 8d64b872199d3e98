# An include view is a directory in the build tree that holds links to some
# top-level folders of the source tree and nothing else. A library whose
# include path is a view can include headers of those folders only, so a
# forbidden include fails to build instead of passing review.
function(pd_include_view name)
  set(view ${CMAKE_BINARY_DIR}/include_views/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(dir ${ARGN})
    if(NOT IS_SYMLINK ${view}/${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${view}/${dir} SYMBOLIC)
    endif()
  endforeach()
  set(PD_INCLUDE_VIEW_${name} ${view} PARENT_SCOPE)
endfunction()

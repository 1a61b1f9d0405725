# phpd_add_layer(<folder> SOURCES <file.cpp...> [USES <targets...>] [PRIVATE <targets...>] [TOOLKIT_FREE])
#
# One folder of src/ as one library, phpd_<folder>. It exports only its own headers, which live
# in <folder>/include/<folder>/ so that users still write #include "<folder>/x.h"; every other
# header it can see comes from the layers it USES, so a file that reaches up fails to compile.
# A TOOLKIT_FREE layer is plain C++: Qt's headers are not on its include path at all.
function(phpd_add_layer folder)
  cmake_parse_arguments(L "TOOLKIT_FREE" "" "SOURCES;USES;PRIVATE" ${ARGN})
  set(target phpd_${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/${folder}/*.h)
  # Listed as sources so that AUTOMOC finds the classes declared in them.
  add_library(${target} STATIC ${L_SOURCES} ${headers})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${target} PUBLIC ${L_USES} PRIVATE ${L_PRIVATE} phpd_warnings)
  if(L_TOOLKIT_FREE)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endfunction()

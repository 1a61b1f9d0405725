# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# phpd_add_layer(<folder> [NAME <name>] SOURCES <file.cpp...> [USES <targets...>]
#                [PRIVATE <targets...>] [TOOLKIT_FREE])
#
# One folder of src/ as one library, phpd_<folder>. It exports only its own headers, which live
# in include/<folder>/ of the current source folder, so that users write #include "<folder>/x.h";
# every other header it can see comes from the layers it USES, so a file that reaches up fails
# to compile. A TOOLKIT_FREE layer is plain C++: Qt's headers are not on its include path at all.
# A folder's part that needs more than the folder itself may is a layer of its own in a
# subfolder, phpd_<name>, whose headers are still "<folder>/x.h": the path says what a header is
# about, the target which layer may see it.
function(phpd_add_layer folder)
  cmake_parse_arguments(L "TOOLKIT_FREE" "NAME" "SOURCES;USES;PRIVATE" ${ARGN})
  if(NOT L_NAME)
    set(L_NAME ${folder})
  endif()
  set(target phpd_${L_NAME})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/${folder}/*.h)
  # Listed as sources so that AUTOMOC finds the classes declared in them.
  add_library(${target} STATIC ${L_SOURCES} ${headers})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${target} PUBLIC ${L_USES} PRIVATE ${L_PRIVATE} phpd_warnings)
  if(L_TOOLKIT_FREE)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endfunction()

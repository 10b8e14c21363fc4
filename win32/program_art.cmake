# Writes a resource script holding the program's pictures:
# - MAINICON, one icon group of the committed 32 x 32 16-colour icon (its image copied from the
#   .ico file) and the desktop's other sizes as PNG images (Windows reads PNG-compressed icon
#   images from Vista on), so the title bar, the file manager and the task bar have a sharp
#   picture at every size, at 125 %, 150 % and in large views;
# - the portraits, each PNG file as RCDATA, decoded by the system's image decoders, and their
#   larger pictures for high-resolution screens (portrait_NN@2x.png ...) at each further scale.
# windres takes one .ico file per ICON statement, so the group and its images are written out as
# the resource types they are (RT_GROUP_ICON 14, RT_ICON 3).
# The .ico file holds the 32 x 32 picture first and then the other sizes' PNG files, the same
# files as the desktop's icons; the group is checked against it.
#   cc_write_program_art(<output.rc> <icon.ico> <png dir> SIZES <sizes...>
#     PORTRAITS <png files...> [SCALES <scales...>] [FIRST_ID <id>] [SCALE_STRIDE <n>])
# The portraits at scale 1 are numbered from FIRST_ID, those at scale s from
# FIRST_ID + (s - 1) * SCALE_STRIDE.

# The little-endian number of `count` bytes at byte `offset` of a file's bytes in hex.
function(cc_read_le hex offset count out)
  set(value "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    math(EXPR at "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    set(value "${byte}${value}")
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

function(cc_write_program_art output ico png_dir)
  cmake_parse_arguments(ARG "" "FIRST_ID;SCALE_STRIDE" "SIZES;PORTRAITS;SCALES" ${ARGN})
  file(READ ${ico} hex HEX)
  cc_read_le("${hex}" 2 2 type)
  cc_read_le("${hex}" 4 2 count)
  list(LENGTH ARG_SIZES png_count)
  math(EXPR expected "${png_count} + 1")
  if(NOT type EQUAL 1 OR NOT count EQUAL expected)
    message(FATAL_ERROR "${ico}: expected an icon file with ${expected} images")
  endif()
  # The one directory entry: width, height, colours, reserved (a byte each), planes, bits per
  # pixel (a word each), the image's size and offset (a double word each).
  cc_read_le("${hex}" 6 2 size_word)
  cc_read_le("${hex}" 8 2 colours_word)
  cc_read_le("${hex}" 10 2 planes)
  cc_read_le("${hex}" 12 2 bits)
  cc_read_le("${hex}" 14 4 bytes)
  cc_read_le("${hex}" 18 4 offset)
  math(EXPR odd "${bytes} % 2")
  if(odd)
    message(FATAL_ERROR "${ico}: an icon image of an odd number of bytes")
  endif()
  math(EXPR at "${offset} * 2")
  math(EXPR length "${bytes} * 2")
  string(SUBSTRING "${hex}" ${at} ${length} image)
  # Words in little-endian order, sixteen to a line.
  string(REGEX REPLACE "(..)(..)" "0x\\2\\1," image_words "${image}")
  string(REGEX REPLACE "((0x....,){16})" "\\1\n  " image_words "${image_words}")
  string(REGEX REPLACE ",[\n ]*$" "" image_words "${image_words}")

  set(group "  0, 1, ${count},\n  ${size_word}, ${colours_word}, ${planes}, ${bits}, ${bytes}L, 1")
  set(images "1 3\n{\n  ${image_words}\n}\n")
  set(id 1)
  foreach(size ${ARG_SIZES})
    math(EXPR id "${id} + 1")
    set(png ${png_dir}/${size}x${size}.png)
    file(SIZE ${png} png_bytes)
    math(EXPR entry "6 + (${id} - 1) * 16")
    cc_read_le("${hex}" ${entry} 1 ico_size)
    math(EXPR entry_bytes "${entry} + 8")
    cc_read_le("${hex}" ${entry_bytes} 4 ico_bytes)
    # A width and height of 256 are stored as 0 in their byte.
    math(EXPR dimension "${size} % 256")
    if(NOT ico_size EQUAL dimension OR NOT ico_bytes EQUAL png_bytes)
      message(FATAL_ERROR "${ico}: image ${id} is not ${png}; draw the icons again")
    endif()
    math(EXPR dimension_word "${dimension} + ${dimension} * 256")
    string(APPEND group ",\n  ${dimension_word}, 0, 1, 32, ${png_bytes}L, ${id}")
    string(APPEND images "${id} 3 \"${png}\"\n")
  endforeach()

  set(portraits "")
  foreach(scale 1 ${ARG_SCALES})
    math(EXPR portrait_id "${ARG_FIRST_ID} + (${scale} - 1) * ${ARG_SCALE_STRIDE}")
    foreach(portrait ${ARG_PORTRAITS})
      if(NOT scale EQUAL 1)
        string(REGEX REPLACE "\\.png$" "@${scale}x.png" portrait "${portrait}")
      endif()
      string(APPEND portraits "${portrait_id} RCDATA \"${portrait}\"\n")
      math(EXPR portrait_id "${portrait_id} + 1")
    endforeach()
  endforeach()

  file(WRITE ${output}.new
    "// Written by win32/program_art.cmake from the committed pictures; do not edit.\n"
    "MAINICON 14\n{\n${group}\n}\n${images}\n${portraits}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()

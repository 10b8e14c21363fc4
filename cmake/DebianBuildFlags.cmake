# Debian's compiler and linker flags for a package build, from dpkg-buildflags with every hardening
# feature on: stack protector, fortified sources, format-string checks (-Werror=format-security),
# read-only relocations bound at start-up, and source paths mapped to "." for reproducible builds.
# The build type chooses the optimisation, and -g is left out: the package's program is stripped.
find_program(CC_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(cc_debian_flags variable kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${CC_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}  # the folder -ffile-prefix-map maps to "."
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(REMOVE_ITEM flags -g)
  list(FILTER flags EXCLUDE REGEX "^-O")
  list(JOIN flags " " flags)
  set(${variable} "${${variable}} ${flags}" PARENT_SCOPE)
endfunction()

cc_debian_flags(CMAKE_CXX_FLAGS CPPFLAGS)
cc_debian_flags(CMAKE_CXX_FLAGS CXXFLAGS)
cc_debian_flags(CMAKE_EXE_LINKER_FLAGS LDFLAGS)
message(STATUS "Debian build flags: ${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS}")

# Run by `cmake --install`, once the prefix is known: installs the desktop entry `name`.desktop from
# `template`, for the program at `program`, going through `scratch`.

# Exec is quoted as the entry format asks, so that a prefix with spaces or signs in it still starts the game:
# the quoting escapes four characters, the file's own strings escape the backslash again, and % is doubled.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(exec "\"${quoted}\"")

configure_file(${template} ${scratch}/${name}.desktop @ONLY)
cmake_path(APPEND CMAKE_INSTALL_PREFIX ${CMAKE_INSTALL_DATADIR} applications OUTPUT_VARIABLE applications)
file(INSTALL ${scratch}/${name}.desktop DESTINATION ${applications})

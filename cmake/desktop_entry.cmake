# Run by `cmake --install`, once the prefix is known: installs the desktop entry `name`.desktop from
# `template`, for the program at `program`, going through `scratch`.

# Exec is quoted as the entry format asks, so that a prefix with spaces or signs in it still starts the game:
# the quoting escapes four characters, the file's own strings escape the backslash again, and % is doubled.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(exec "\"${quoted}\"")

# Installs to different places may run at once, as the tests' do.
string(SHA1 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry ${scratch}/${destination}/${name}.desktop)
configure_file(${template} ${entry} @ONLY)
cmake_path(APPEND CMAKE_INSTALL_PREFIX ${CMAKE_INSTALL_DATADIR} applications OUTPUT_VARIABLE applications)
file(INSTALL ${entry} DESTINATION ${applications})
file(REMOVE_RECURSE ${scratch}/${destination})

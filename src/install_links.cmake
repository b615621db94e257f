# Run at install time: the link bin/lx to the program and the menu entry,
# both of which name the installed program by the prefix given then.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(program "${CMAKE_INSTALL_PREFIX}/${LANYX_PROGRAM_DIR}/lx")

file(MAKE_DIRECTORY "${root}/${LANYX_BINDIR}")
file(RELATIVE_PATH target "${root}/${LANYX_BINDIR}" "${root}/${LANYX_PROGRAM_DIR}/lx")
file(CREATE_LINK "${target}" "${root}/${LANYX_BINDIR}/lx" SYMBOLIC)

# The program path as the one word of Exec=, by the desktop entry rules: in
# double quotes where it holds a reserved character, with " ` $ and \
# escaped inside them; "%" doubled, as it starts a field code; and every
# backslash doubled once more, since Exec= is a string value, whose escapes
# are read first.
set(exec "${program}")
if(exec MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")

file(READ "${LANYX_ENTRY_TEMPLATE}" entry)
string(REPLACE "@LX_EXEC@" "${exec}" entry "${entry}")
file(WRITE "${root}/${LANYX_DATADIR}/applications/lanyx.desktop" "${entry}")

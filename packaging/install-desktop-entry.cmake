# Run by the installation: writes the desktop entry with the command's
# absolute path below the prefix being installed to, into DESTDIR when set.
# The caller sets SPEKTROLINO_APP_ID, SPEKTROLINO_COMMAND_DIR and
# SPEKTROLINO_APPLICATIONS_DIR (both below the prefix),
# SPEKTROLINO_ENTRY_TEMPLATE (the entry with its texts in every language,
# made by the build from desktop-entry.desktop.in) and
# SPEKTROLINO_ENTRY_WORK_DIR, where each destination gets an entry of its own.
set(SPEKTROLINO_COMMAND "${CMAKE_INSTALL_PREFIX}/${SPEKTROLINO_COMMAND_DIR}/spektrolino")
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${SPEKTROLINO_ENTRY_WORK_DIR}/${destination}/${SPEKTROLINO_APP_ID}.desktop")
configure_file("${SPEKTROLINO_ENTRY_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${SPEKTROLINO_APPLICATIONS_DIR}" TYPE FILE FILES "${entry}")

# Run by the installation: writes the desktop entry with the command's
# absolute path below the prefix being installed to, into DESTDIR when set.
# The caller sets SPEKTROLINO_APP_ID, SPEKTROLINO_COMMAND_DIR and
# SPEKTROLINO_APPLICATIONS_DIR (both below the prefix) and
# SPEKTROLINO_ENTRY_WORK_DIR, where each destination gets an entry of its own.
set(SPEKTROLINO_COMMAND "${CMAKE_INSTALL_PREFIX}/${SPEKTROLINO_COMMAND_DIR}/spektrolino")
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${SPEKTROLINO_ENTRY_WORK_DIR}/${destination}/${SPEKTROLINO_APP_ID}.desktop")
configure_file("${CMAKE_CURRENT_LIST_DIR}/desktop-entry.desktop.in" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${SPEKTROLINO_APPLICATIONS_DIR}" TYPE FILE FILES "${entry}")

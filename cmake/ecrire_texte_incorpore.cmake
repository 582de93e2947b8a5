# cmake -DENTREE=<file> -DSORTIE=<file.cpp> -DSYMBOLE=<ns::name> -P ecrire_texte_incorpore.cmake
# Writes the bytes of ENTREE as a NUL-terminated char array (hexadecimal, so no quoting issues).
file(READ ${ENTREE} _hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," _octets "${_hex}")
string(REGEX REPLACE "^(.*)::([^:]+)$" "\\1" _espace "${SYMBOLE}")
string(REGEX REPLACE "^(.*)::([^:]+)$" "\\2" _nom "${SYMBOLE}")
file(WRITE ${SORTIE}.tmp
  "// Generated from ${ENTREE}; edit that file instead.\n"
  "namespace ${_espace} {\n"
  "extern const char ${_nom}[];\n"
  "const char ${_nom}[] = {${_octets} '\\0'};\n"
  "}\n")
file(RENAME ${SORTIE}.tmp ${SORTIE})

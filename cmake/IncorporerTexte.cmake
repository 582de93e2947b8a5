# velmor_incorporer_texte(<fichier> <symbole qualifié>)
# Compiles a file of another language (the page's scripts, the definitions shared with the interface)
# into the executable as `extern const char <symbole>[]`, NUL-terminated, made again whenever the file
# changes. The output is ${CMAKE_BINARY_DIR}/genere/<nom du fichier>.cpp.
function(velmor_incorporer_texte fichier symbole)
  get_filename_component(_nom ${fichier} NAME)
  set(_sortie ${CMAKE_BINARY_DIR}/genere/${_nom}.cpp)
  add_custom_command(
    OUTPUT ${_sortie}
    COMMAND ${CMAKE_COMMAND} -DENTREE=${fichier} -DSORTIE=${_sortie} -DSYMBOLE=${symbole}
            -P ${CMAKE_SOURCE_DIR}/cmake/ecrire_texte_incorpore.cmake
    DEPENDS ${fichier} ${CMAKE_SOURCE_DIR}/cmake/ecrire_texte_incorpore.cmake
    COMMENT "Incorporation de ${_nom}"
    VERBATIM)
endfunction()

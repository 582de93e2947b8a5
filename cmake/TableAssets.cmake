# velmor_ajouter_table_assets(<cible> <dossier> <espace de noms> <fonction>)
# Makes the static library <cible> that defines `const velmor::assets::TableAssets& <espace>::<fonction>()`
# from every file under <dossier>, each compressed with Brotli by velmor-generer-assets. The table is made
# again whenever a file of the folder changes, appears or disappears.
function(velmor_ajouter_table_assets cible dossier espace fonction)
  file(GLOB_RECURSE _fichiers CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dossier}/*")
  list(SORT _fichiers)
  # The list itself is a dependency, so that a removed file also makes the table again; the file is
  # rewritten only when the list changes.
  set(_liste ${CMAKE_CURRENT_BINARY_DIR}/${cible}.fichiers)
  string(REPLACE ";" "\n" _contenu "${_fichiers}")
  file(CONFIGURE OUTPUT ${_liste} CONTENT "${_contenu}\n")
  set(_sortie ${CMAKE_CURRENT_BINARY_DIR}/${cible}.cpp)
  add_custom_command(
    OUTPUT ${_sortie}
    COMMAND velmor-generer-assets ${dossier} ${_sortie} ${espace} ${fonction}
    DEPENDS velmor-generer-assets ${_liste} ${_fichiers}
    COMMENT "Table des fichiers ${dossier} (Brotli)"
    VERBATIM)
  add_library(${cible} STATIC ${_sortie})
  target_link_libraries(${cible} PUBLIC velmor_assets_api)
endfunction()

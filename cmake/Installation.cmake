# What `cmake --install` puts on a Linux desktop, and nothing more: the executable, its menu entry and its
# icon in the hicolor theme. The interface and the shared definitions are compiled into the executable, so
# the installed program needs no other file and never looks at the source tree.
#
# The names come from the shared definitions: the menu entry and the icon are named after the product's
# identifier (reverse-DNS, as desktops expect), so the menu finds the icon and a packaged install and a
# local one name their files alike.

file(READ ${CMAKE_SOURCE_DIR}/definitions/partagees.json _definitions_installation)
string(JSON VELMOR_NOM_PRODUIT GET "${_definitions_installation}" produit nom)
string(JSON VELMOR_IDENTIFIANT GET "${_definitions_installation}" produit identifiant)
string(JSON VELMOR_EDITEUR GET "${_definitions_installation}" produit editeur)
string(JSON VELMOR_PORTAIL GET "${_definitions_installation}" editeur portail)

# One line for the menu entry's comment and the package's summary.
set(VELMOR_DESCRIPTION_COURTE
  "Contrats, publications, campagnes et caisse du community manager, hors ligne")

# The host names its program and its window class after the identifier (src/plateforme/fenetre_gtk.cpp):
# Wayland's application id and X11's class both match the menu entry's name (the desktop scenario reads
# the class from the real window).
set(VELMOR_EXECUTABLE velmor-studio-cm)
set(VELMOR_CLASSE_FENETRE "${VELMOR_IDENTIFIANT}")

include(GNUInstallDirs)

install(TARGETS ${VELMOR_EXECUTABLE} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_SOURCE_DIR}/installation/entree-bureau.desktop.in
  ${CMAKE_BINARY_DIR}/installation/${VELMOR_IDENTIFIANT}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/installation/${VELMOR_IDENTIFIANT}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# installation/icone-application/<N>x<N>.png, drawn at each size by scripts/dessiner-logos.mjs.
file(GLOB _icones_application CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/installation/icone-application/*.png)
foreach(_icone ${_icones_application})
  get_filename_component(_taille ${_icone} NAME_WE)
  install(FILES ${_icone} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_taille}/apps
    RENAME ${VELMOR_IDENTIFIANT}.png)
endforeach()
# The plain mark (no gradients beyond the face's) reads well at any size.
install(FILES ${CMAKE_SOURCE_DIR}/medias/logos/favicon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VELMOR_IDENTIFIANT}.svg)

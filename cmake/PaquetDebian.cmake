# The Debian package (.deb) of what cmake/Installation.cmake installs, made by CPack from the build folder:
#   cmake --build build --target package      →  build/<paquet>_<version>_<architecture>.deb
# Its version is the product's, from the shared definitions; its dependencies are the libraries the
# executable really links, found by dpkg-shlibdeps (dpkg-dev, which build-essential brings).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VELMOR_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${VELMOR_EDITEUR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

string(REGEX REPLACE "^www\\." "" _domaine_editeur ${VELMOR_PORTAIL})
set(VELMOR_MAINTENEUR_PAQUET "${VELMOR_EDITEUR} <contact@${_domaine_editeur}>" CACHE STRING
  "Responsable du paquet Debian, « Nom <adresse> »")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMOR_MAINTENEUR_PAQUET})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${VELMOR_PORTAIL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# First line: the summary shown in package lists; then the long description, in lines of less than 80
# characters as Debian's tools expect.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${VELMOR_DESCRIPTION_COURTE}
${VELMOR_NOM_PRODUIT} est une application de bureau hors ligne pour les
community managers indépendants : contrats et forfaits des clients,
calendrier des publications, campagnes publicitaires, marques partenaires
et caisse, avec indicateurs, documents PDF A4, journal d'audit chaîné,
sauvegardes chiffrées, paquets de synchronisation, formation hors ligne et
partage avec des collaborateurs sur le Wi-Fi du bureau. Toutes les données
restent sur l'ordinateur.")

include(CPack)

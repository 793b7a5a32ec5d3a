# The Debian package, made by CPack from the install rules (scripts/package.sh builds it from a
# Release tree): everything under /usr, the runtime dependencies computed from the binary by
# dpkg-shlibdeps, the binary stripped. The version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME repalo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Repalo developers")
set(CPACK_PACKAGE_CONTACT "The Repalo developers <developers@repalo.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the install rules create are readable by everyone whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's translations of its own dialogs, which no library links to; the libraries found
# by dpkg-shlibdeps are added after it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wx3.2-i18n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nutrition calculator for composing balanced meals")
# The long description, after the summary line.
set(CPACK_PACKAGE_DESCRIPTION "Repalo keeps a table of foods, each with its food group and the
carbohydrate, protein and fat of a reference quantity, and composes a meal
from it by picking foods and stepping their quantities.

At every moment it shows the meal's energy (kJ or kcal, as a number and a
gauge) and a triangle diagram of its carbohydrate, protein and fat make-up
beside a balanced reference meal. It scales a meal to a target energy,
shows and prints a balance by food group, edits the food table with undo,
and reads and writes food files (.rplo). The interface is in French,
English and Spanish.

It comes with a table of more than 500 common foods, named in French,
English and Spanish, from the public-domain USDA National Nutrient Database
for Standard Reference, and imports and exports food tables as CSV files.")

include(CPack)

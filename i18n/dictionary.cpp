#include "i18n/dictionary.h"

namespace {

struct Entry {
    const wchar_t* french;
    const wchar_t* english;
    const wchar_t* spanish;
};

// Every translated text of the interface. The spaces inside the texts are part of them.
const Entry entries[] = {
    {L" contient ", L"  of  ", L"contiene"},
    {L" la quantité de l'aliment choisi", L" the quantity of the selected food",
     L"la cantidad de la comida elegida"},
    {L"Conçu de 1999 à 2026", L"Designed from 1999 to 2026", L"Diseñado de 1999 a 2026"},
    {L"A propos", L"About Repalo", L"Acerca de Repalo"},
    {L"Aide", L"Help", L"Ayuda"},
    {L"Ajoute", L"Add", L"Añade"},
    {L"Ajuste", L"Adjust", L"Ajusta"},
    {L"Repalo disponibles", L"Available foods", L"Alimentos disponibles"},
    {L"repalo protidiques", L"Meat & Meat alternative", L"Alimentos proteicos"},
    {L"Repalo", L"Foods", L"Alimentos"},
    {L"repalofrahlp", L"repaloenghlp", L"repaloesphlp"},
    {L"Annule", L"Cancel", L"Cancela"},
    {L"Aucun aliment ne correspond", L"No food matches", L"Ningún alimento coincide"},
    {L"Avertissement", L"Disclaimer", L"Advertencia"},
    {L"Bilan repas", L"Meal balance", L"Equilibrio de la comida"},
    {L"Ce fichier est récupéré de l'ancien format. Enregistrez le sous un nouveau nom si vous "
     L"voulez conservez l'original",
     L"This file have been translated from an older format. Save it under a new name to keep both "
     L"versions",
     L"Este archivo ha sido recuperado de uno previo formato. Guardalo con un nuevo nombre"},
    {L"Choisit", L"Choose", L"Elige"},
    {L"corps gras", L"fat", L"Aceites y grasas"},
    {L"crudités", L"fruits", L"Fruta"},
    {L"cuidités", L"vegetables", L"Hortalizas y verduras"},
    {L"defaut", L"default", L"afalta"},
    {L"DisclaimimageFra.png", L"DisclaimimageEng.png", L"DisclaimimageEsp.png"},
    {L"Editeur d'repalo", L"Foods manager", L"Modificaciones de los alimentos"},
    {L"énergie en ", L"energy unit ", L"Unidad de energía"},
    {L"énergie", L"energy", L"energía"},
    {L"Enregistrer sous...", L"Save as...", L"Almacenar como..."},
    {L"Enregistrer", L"Save", L"Almacenar"},
    {L"Equilibre", L"Balance", L"Equilibrio"},
    {L"État du menu en cours", L"Current meal's state", L"Corriente comida"},
    {L"féculents", L"Grain, bread & cereals", L"Cereales"},
    {L"Fermer", L"Close", L"Cerrar"},
    {L"Fichier d'aide non trouvé\n", L"Help file not found\n", L"Ayuda no encontrada"},
    {L"Fichier d'aliment : ", L"Foods' file : ", L"Archivo de alimento"},
    {L"Fichiers d'repalo", L"Foods' files", L"Archivos de alimentos"},
    {L"Fichiers", L"Files", L"Archivos"},
    {L"Glucides", L"Carbohydrate", L"Glúcido"},
    {L"Impossible! existe déjà!", L"Try again! already present", L"¡Imposible, ya existe!"},
    {L"Impression", L"Print", L"Impresión"},
    {L"laitages", L"Milk & milk products", L"lácteo;"},
    {L"Langage", L"Language", L"Lenguaje"},
    {L"Lipides", L"Fat", L"Lípidos"},
    {L"masse", L"weight", L"masa"},
    {L"Modifie", L"Change", L"Cambia"},
    {L"Nom                         Glucide   Protides  Lipides   Qté",
     L"Name                        Carbohyd  Protein      Fat   Qty",
     L"Nombre                     Glúcido  proteína    Lípidos   Qtd"},
    {L"nom", L"name", L"nombre"},
    {L"Nouv. nom", L"New name", L"Nuevo nombre"},
    {L"Outils", L"Tools", L"Herramientos"},
    {L"Ouvrir un fichier d'repalo", L"Open a foods' collection", L"Abrir una archiva de alimentos"},
    {L"Ouvrir", L"Open", L"Abrir"},
    {L"Paramètres", L"Parameters", L"Parámetros"},
    {L"parmi les repalo disponibles", L"among available repalo",
     L"entre los alimentos disponibles"},
    {L"pour le groupe ", L"for the group ", L"para el grupo"},
    {L"Pourcentage de ", L"Percent of ", L"Porcentaje de "},
    {L"Pourcentages", L"Percent", L"Porcentaje"},
    {L"Protides", L"Protein", L"Proteínas"},
    {L"Purge", L"Clear", L"Limpia"},
    {L"Qté", L"Qty", L"Qtd"},
    {L"Quitter", L"Exit", L"Salir"},
    {L"Récapitulation", L"Recap form", L"Resumen"},
    {L"Renomme", L"Rename", L"Nuevo nombre"},
    {L"Rubriques d'aide", L"Help topics", L"Rubricas de ayuda"},
    {L"Sans titre", L"No title", L"Sin título"},
    {L"Sauve le fichier en cours", L"Save the current file", L"Almacenar el corriente archivo"},
    {L"sucres", L"sugar", L"azúcar"},
    {L"Supprime", L"Delete", L"Suprime"},
    {L"Tous les groupes", L"All groups", L"Todos grupos"},
    {L"Triangle", L"Triangle", L"Triángulo"},
    {L"Valeur de l'incrément", L"Increment step", L"Incremente"},
    {L"Valeur énergétique", L"Energy value", L"Valor energético"},
    // Food tables as CSV files: the file dialogs, the exported header row and the messages
    // of an import.
    {L"Fichiers CSV", L"CSV files", L"Archivos CSV"},
    {L"Le fichier %s existe déjà. Voulez-vous le remplacer ?",
     L"The file %s already exists. Do you want to replace it?",
     L"El archivo %s ya existe. ¿Desea reemplazarlo?"},
    {L"nom,groupe,quantité,glucides,protides,lipides",
     L"name,group,quantity,carbohydrate,protein,fat",
     L"nombre,grupo,cantidad,glúcidos,proteínas,lípidos"},
    {L"Le fichier %s ne peut pas être importé : sa ligne %d ne nomme pas les colonnes du nom, "
     L"des glucides, des protides et des lipides.",
     L"The file %s cannot be imported: its line %d does not name the columns of the name, "
     L"carbohydrate, protein and fat.",
     L"El archivo %s no se puede importar: su línea %d no nombra las columnas del nombre, los "
     L"glúcidos, las proteínas y los lípidos."},
    {L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » n'est pas un "
     L"nombre.",
     L"The file %s cannot be imported: line %d, column \"%s\", \"%s\" is not a number.",
     L"El archivo %s no se puede importar: línea %d, columna «%s», «%s» no es un número."},
    {L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » dépasse la plus "
     L"grande valeur possible.",
     L"The file %s cannot be imported: line %d, column \"%s\", \"%s\" is beyond the largest "
     L"possible value.",
     L"El archivo %s no se puede importar: línea %d, columna «%s», «%s» supera el mayor valor "
     L"posible."},
    {L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » n'est pas un "
     L"groupe : un code de 0 à 7 ou un nom de groupe est attendu.",
     L"The file %s cannot be imported: line %d, column \"%s\", \"%s\" is not a group: a code "
     L"from 0 to 7 or a group name is expected.",
     L"El archivo %s no se puede importar: línea %d, columna «%s», «%s» no es un grupo: se "
     L"espera un código de 0 a 7 o un nombre de grupo."},
    {L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », la quantité « %s » "
     L"n'est pas plus grande que 0.",
     L"The file %s cannot be imported: line %d, column \"%s\", the quantity \"%s\" is not "
     L"greater than 0.",
     L"El archivo %s no se puede importar: línea %d, columna «%s», la cantidad «%s» no es mayor "
     L"que 0."},
    {L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », le nom manque.",
     L"The file %s cannot be imported: line %d, column \"%s\", the name is missing.",
     L"El archivo %s no se puede importar: línea %d, columna «%s», falta el nombre."},
    {L"Le fichier %s ne peut pas être importé : les guillemets ouverts à la ligne %d ne sont "
     L"jamais fermés.",
     L"The file %s cannot be imported: the quotes opened on line %d are never closed.",
     L"El archivo %s no se puede importar: las comillas abiertas en la línea %d nunca se "
     L"cierran."},
    {L"Le fichier %s répète un nom à la ligne %d : cette ligne est ignorée, la première ligne de "
     L"ce nom est gardée.",
     L"The file %s repeats a name on line %d: that line was dropped and the first line with "
     L"this name kept.",
     L"El archivo %s repite un nombre en la línea %d: esa línea se ha descartado y se ha "
     L"conservado la primera línea con ese nombre."},
    {L"Le fichier %s répète des noms : %d lignes sont ignorées (lignes %s), la première ligne de "
     L"chaque nom est gardée.",
     L"The file %s repeats names: %d lines were dropped (lines %s) and the first line of each "
     L"name kept.",
     L"El archivo %s repite nombres: se han descartado %d líneas (líneas %s) y se ha conservado "
     L"la primera línea de cada nombre."},
};

} // namespace

Dictionary BuildDictionary() {
    Dictionary dictionary;
    for (const Entry& entry : entries)
        AddEntry(dictionary, entry.french, entry.english, entry.spanish);
    return dictionary;
}

void AddEntry(Dictionary& dictionary, const wxString& french, const wxString& english,
              const wxString& spanish) {
    dictionary.emplace(french,
                       std::map<Language, wxString>{{English, english}, {Spanish, spanish}});
}

wxString Translate(const Dictionary& dictionary, const wxString& key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end() || CurrentLanguage() == French)
        return key;
    return found->second.at(CurrentLanguage());
}

wxString TranslateAny(const Dictionary& dictionary, const wxString& text) {
    wxString result = text;
    for (const auto& [key, texts] : dictionary) {
        if (key == text) {
            result = Translate(dictionary, key);
            continue;
        }
        if (texts.at(English) == text)
            result = Translate(dictionary, key);
        if (texts.at(Spanish) == text)
            result = Translate(dictionary, key);
    }
    return result;
}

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

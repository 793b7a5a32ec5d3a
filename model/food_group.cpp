#include "model/food_group.h"

#include "i18n/dictionary.h"

GroupNameTable BuildGroupNameTable() {
    static const wchar_t* const keys[] = {
        L"repalo protidiques", L"laitages", L"féculents", L"corps gras",
        L"crudités",           L"cuidités", L"sucres",    L"Tous les groupes"};
    const Dictionary dictionary = BuildDictionary();
    GroupNameTable names;
    for (int code = 0; code < 8; ++code)
        names[code] = Translate(dictionary, keys[code]);
    return names;
}

wxString GroupName(const GroupNameTable& names, int code) {
    const auto found = names.find(code);
    return found == names.end() ? wxString() : found->second;
}

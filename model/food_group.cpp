#include "model/food_group.h"

#include "i18n/dictionary.h"

const wchar_t* GroupKey(int code) {
    static const wchar_t* const keys[] = {
        L"repalo protidiques", L"laitages", L"féculents", L"corps gras",
        L"crudités",           L"cuidités", L"sucres",    L"Tous les groupes"};
    return keys[code];
}

GroupNameTable BuildGroupNameTable() {
    const Dictionary dictionary = BuildDictionary();
    GroupNameTable names;
    for (int code = Meat; code <= All; ++code)
        names[code] = Translate(dictionary, GroupKey(code));
    return names;
}

wxString GroupName(const GroupNameTable& names, int code) {
    const auto found = names.find(code);
    return found == names.end() ? wxString() : found->second;
}

// The file names of the food tables shipped in the data directory: the same foods, named in
// French, English and Spanish, in that order.
#pragma once

inline constexpr const char* ShippedTableNames[] = {"foods-fr.rplo", "foods-en.rplo",
                                                    "foods-es.rplo"};

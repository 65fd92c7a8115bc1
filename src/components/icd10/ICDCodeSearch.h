#pragma once

// The ICD-10 search of the hospital system. Created at start-up and given nothing: its
// callers pass the connection with each search, and add the searches they use here.
class ICDCodeSearch
{
public:
    ICDCodeSearch() = default;
};

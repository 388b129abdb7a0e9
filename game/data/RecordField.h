#pragma once
#include <string_view>

// One saved field of a record: its JSON key and the member that holds it.
template <class Owner, class Member> struct RecordField {
    std::string_view key;
    Member Owner::*member;
};

template <class Owner, class Member> RecordField(std::string_view, Member Owner::*) -> RecordField<Owner, Member>;

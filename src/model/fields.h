// The field tables of the model's records.
#pragma once

#include "model/model.h"
#include "util/value_adapters.h"

namespace model {

// Each returns a table built once on first call and kept for the program's life, the same table
// that the record's toValue uses.
const util::RecordType<WordSeparator>& wordSeparatorType();
const util::RecordType<NameType>& nameTypeType();
const util::RecordType<BeanMember>& beanMemberType();
const util::RecordType<Bean>& beanType();
const util::RecordType<MapRt>& mapRtType();
const util::RecordType<Import>& importType();
const util::RecordType<Func>& funcType();
const util::RecordType<Envelope>& envelopeType();

}  // namespace model

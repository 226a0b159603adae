// Finishing the model after parsing (being built).
#include "model/model.h"

namespace model {

util::Status Func::SetParams(const std::vector<NameType>& params) {
    AllParamList = params;
    return std::nullopt;
}

util::Status Func::PostPopulationProcess(const std::vector<Bean>&) { return std::nullopt; }

util::Status Envelope::PostPopulationProcess() {
    for (auto& f : FuncList) f.Lookup = &Lookup;
    return std::nullopt;
}

util::Status Envelope::TypeValidation(const std::map<std::string, std::string>&) const { return std::nullopt; }

}  // namespace model

#pragma once

namespace velko {

enum class ResultStatus { success, error };

} // namespace velko

#pragma once
// An exception whose text is already the product's French words, fit to be shown as it is (the start-up
// prints it). Every other exception's text is a library's or the system's and is only ever noted as a
// diagnostic.

#include <stdexcept>

namespace velmor {

class ErreurAffichable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmor

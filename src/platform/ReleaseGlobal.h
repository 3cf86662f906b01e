#pragma once
// Releases an object held by a library-wide variable: the variable is cleared
// first, then the object deleted, so that nothing the deletion runs finds the
// object half gone through the variable.
namespace zelta {

template <typename T>
void releaseGlobal(T*& global)
{
    T* object = global;
    global = nullptr;
    delete object;
}

} // namespace zelta

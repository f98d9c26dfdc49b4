// The window test program: GoogleTest on the thread that owns the windows, in the apartment the
// program runs its window in.

#include <gtest/gtest.h>

#include <objbase.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}

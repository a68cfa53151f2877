// Precompiled for every test program: the library's set plus GoogleTest and GoogleMock.
#pragma once

#include "cmake/pch/Library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

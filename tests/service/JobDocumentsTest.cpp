/*
 * Checks how the print settings choose job documents: intake and return settings 1, 3 and 4 pick
 * their layouts with 3 and 4 crossed, settings 0 and 6 give None, and job sheet settings "0" and
 * "1" pick Trjob1 and Trjob2.
 */
#include "service/JobDocuments.h"

#include <gtest/gtest.h>

TEST(JobDocuments, LayoutsFollowTheSettingsWithThreeAndFourCrossed)
{
    EXPECT_EQ(IntakeReceiptLayout(1), JobDocument::TrIn1);
    EXPECT_EQ(IntakeReceiptLayout(3), JobDocument::TrIn4);
    EXPECT_EQ(IntakeReceiptLayout(4), JobDocument::TrIn3);
    EXPECT_EQ(IntakeReceiptLayout(0), JobDocument::None);
    EXPECT_EQ(ReturnSlipLayout(1), JobDocument::TPrnDOPart5);
    EXPECT_EQ(ReturnSlipLayout(3), JobDocument::TrOut4);
    EXPECT_EQ(ReturnSlipLayout(4), JobDocument::TrOut3);
    EXPECT_EQ(ReturnSlipLayout(6), JobDocument::None);
    EXPECT_EQ(JobSheetLayout(QStringLiteral("0")), JobDocument::Trjob1);
    EXPECT_EQ(JobSheetLayout(QStringLiteral("1")), JobDocument::Trjob2);
}

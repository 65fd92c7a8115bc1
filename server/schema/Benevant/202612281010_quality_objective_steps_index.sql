-- The quality objective of a month reads only the transmittal steps of that month.
CREATE INDEX ix_tbMedQualityObjective_StepDate ON Benevant.tbMedQualityObjective (Step, StepDate);

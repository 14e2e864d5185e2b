/* Added to ld's own script for Orv.asi: the unwind data and the (empty) export directory go into
   .rdata instead of sections of their own, each of which would be padded to the 512-byte file
   alignment. The unwind data is found through .pdata, which stays, as the exception directory
   must; without an .edata section the file has no export directory at all. */
SECTIONS
{
  .rdata BLOCK(__section_alignment__) : { *(.rdata) *(SORT(.rdata$*)) KEEP(*(.xdata*)) *(.edata) }
}
INSERT BEFORE .eh_frame;
